# Empty custom commands generated dependencies file for dos_STEPCOST.
# This may be replaced when dependencies are built.
