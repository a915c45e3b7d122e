# Empty dependencies file for dotwave_record.
# This may be replaced when dependencies are built.
