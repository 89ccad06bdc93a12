// Keeps the resource library non-empty; the built-in files are under files/.
namespace el_resources { int anchor = 0; }
