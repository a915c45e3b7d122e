file(REMOVE_RECURSE
  "libdotwave_record.a"
)
