return "42"
