file(REMOVE_RECURSE
  "libdotwave_exe_file.a"
)
