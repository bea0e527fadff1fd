// Benchmarks register themselves in the files beside this one.
