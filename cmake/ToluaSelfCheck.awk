# Moves tolua++'s "invalid 'self'" check of each generated method up to the line that reads
# self, ahead of the argument conversions. Generated in its original place, the check raises
# its Lua error (a longjmp in the C build of Lua) while converted std::string arguments are
# alive, and their destructors never run.
# Usage: awk -v out=<generated.cpp> -f ToluaSelfCheck.awk <tolua output>
{
  if (holding) {
    if ($0 ~ /if \(!self\) tolua_error/) {
      print "#ifndef TOLUA_RELEASE" > out
      print $0 > out
      print "#endif" > out
      skipEndif = 1
      count--
      for (i = 1; i <= count; i++) print held[i] > out
      holding = 0
      count = 0
      next
    }
    if ($0 ~ /^ }$/ || $0 ~ /^  \{$/) {
      for (i = 1; i <= count; i++) print held[i] > out
      holding = 0
      count = 0
      print $0 > out
      next
    }
    held[++count] = $0
    next
  }
  if (skipEndif && $0 ~ /^#endif$/) {
    skipEndif = 0
    next
  }
  skipEndif = 0
  print $0 > out
  if ($0 ~ /\* self = \(/) holding = 1
}
END {
  for (i = 1; i <= count; i++) print held[i] > out
}
