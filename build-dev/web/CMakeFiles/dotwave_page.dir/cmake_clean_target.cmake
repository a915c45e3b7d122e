file(REMOVE_RECURSE
  "libdotwave_page.a"
)
