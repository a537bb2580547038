coroutine.yield(5)
return 1
