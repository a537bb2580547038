return 42.9
