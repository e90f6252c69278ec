// Implementation lands with its owner.
