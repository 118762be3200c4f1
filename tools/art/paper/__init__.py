"""The drawing kit that every family of art is made with."""
