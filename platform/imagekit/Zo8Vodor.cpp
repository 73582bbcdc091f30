// libZo8Vodor.so: loaded and released with the other kit libraries; the program calls nothing in
// it, so it exports nothing.
