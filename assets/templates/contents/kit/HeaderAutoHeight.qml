import Veltaro.Look

Heading {}
