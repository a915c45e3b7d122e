file(REMOVE_RECURSE
  "libdotwave_window.a"
)
