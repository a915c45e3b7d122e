file(REMOVE_RECURSE
  "libdotwave_intro.a"
)
