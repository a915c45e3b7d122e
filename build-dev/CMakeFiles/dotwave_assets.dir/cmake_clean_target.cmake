file(REMOVE_RECURSE
  "libdotwave_assets.a"
)
