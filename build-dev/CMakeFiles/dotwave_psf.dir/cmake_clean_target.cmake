file(REMOVE_RECURSE
  "libdotwave_psf.a"
)
