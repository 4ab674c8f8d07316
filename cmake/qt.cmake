# The Qt 6 skin, the program, its widget tests and the files beside it.
