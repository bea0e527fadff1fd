// Scene and template assembly; the builders live in the files beside this one.
