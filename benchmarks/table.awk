# Reads the benchmarks' JSON, then targets.txt, and prints the table. Exits with 1 on a miss.
# A figure without a target is only printed.

# The value that an expression of targets.txt has for that many events, or -1 if it was not measured.
function value(expression, events,    parts, count) {
  gsub(/@/, events, expression)
  count = split(expression, parts, / over /)
  if (!(parts[1] in measured) || (count > 1 && !(parts[2] in measured))) return -1
  return count > 1 ? measured[parts[1]] / measured[parts[2]] : measured[parts[1]]
}

function cell(figure) { return figure < 0 ? "missing" : sprintf("%.2f", figure) }

BEGIN {
  FS = " *[|] *"
  row = "%-42s %9s %9s %9s  %-16s %s\n"
}

NR == FNR {
  split($0, json, /"/)
  number = substr(json[3], 2) + 0
  if (json[2] == "name") {
    name = json[4]
    sub(/\/(iterations|manual_time|real_time).*/, "", name)
  } else if (json[2] == "real_time") {
    measured[name] = number
  } else {
    measured[name ":" json[2]] = number
  }
  next
}

/^#/ || /^$/ { next }

NF == 1 {
  sized = $1 ~ /events/
  printf "\n" row, $1, sized ? "1,000" : "", sized ? "10,000" : "", sized ? "100,000" : "", "target", ""
  next
}

{
  last = value($2, 100000)
  aimed = $3 != ""
  met = last >= 0 && (!aimed || last < $3 + 0)
  if (!met) missed = 1
  sized = $2 ~ /@/
  printf row, "  " $1, sized ? cell(value($2, 1000)) : "", sized ? cell(value($2, 10000)) : "",
    cell(last), aimed ? "< " $3 : "", !met ? "MISSED" : aimed ? "met" : "for comparison"
}

END { exit missed }
