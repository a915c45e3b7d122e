# Empty custom commands generated dependencies file for dosbox_x.
# This may be replaced when dependencies are built.
