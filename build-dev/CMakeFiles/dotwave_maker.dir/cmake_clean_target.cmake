file(REMOVE_RECURSE
  "libdotwave_maker.a"
)
