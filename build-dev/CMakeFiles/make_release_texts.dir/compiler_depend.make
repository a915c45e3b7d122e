# Empty compiler generated dependencies file for make_release_texts.
# This may be replaced when dependencies are built.
