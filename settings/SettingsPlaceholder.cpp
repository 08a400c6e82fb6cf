// Replaced by the settings file reader and writer.
