file(REMOVE_RECURSE
  "libdotwave_picture.a"
)
