file(REMOVE_RECURSE
  "libdotwave_text.a"
)
