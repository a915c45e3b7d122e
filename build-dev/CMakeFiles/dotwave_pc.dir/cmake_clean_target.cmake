file(REMOVE_RECURSE
  "libdotwave_pc.a"
)
