import Veltaro.Sveld

// An empty set fills itself with the predefined materials.
Materials {}
