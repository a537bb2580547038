local util = {}
function util.double(n)
  return 2 * n
end
return util
