file(REMOVE_RECURSE
  "libdotwave_png.a"
)
