// Keeps the target buildable while its folder is empty; remove once real sources exist.
