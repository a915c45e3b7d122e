# Empty compiler generated dependencies file for dotwave_intro_straightforward.
# This may be replaced when dependencies are built.
