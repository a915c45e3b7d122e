file(REMOVE_RECURSE
  "libdotwave_session.a"
)
