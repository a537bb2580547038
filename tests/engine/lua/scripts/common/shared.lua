return { base = 21 }
