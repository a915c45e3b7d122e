file(REMOVE_RECURSE
  "libdotwave_files.a"
)
