file(REMOVE_RECURSE
  "libdotwave_intro_straightforward.a"
)
