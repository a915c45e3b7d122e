# Empty custom commands generated dependencies file for docs_pictures.
# This may be replaced when dependencies are built.
