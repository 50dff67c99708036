// Keeps a subsystem library that has no module yet from being an empty target.
