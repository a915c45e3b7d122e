# Empty custom commands generated dependencies file for dos_objects_on.
# This may be replaced when dependencies are built.
