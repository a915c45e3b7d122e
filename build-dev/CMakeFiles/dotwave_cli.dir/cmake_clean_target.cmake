file(REMOVE_RECURSE
  "libdotwave_cli.a"
)
