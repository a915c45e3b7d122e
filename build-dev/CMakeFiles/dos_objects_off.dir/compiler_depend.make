# Empty custom commands generated dependencies file for dos_objects_off.
# This may be replaced when dependencies are built.
