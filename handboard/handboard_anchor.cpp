// handboard
