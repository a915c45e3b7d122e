file(REMOVE_RECURSE
  "libdotwave_web_host.a"
)
