// No code: the configuration is what is tried.
