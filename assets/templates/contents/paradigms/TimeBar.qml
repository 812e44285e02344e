import Veltaro.Paradigms as Paradigms

Paradigms.TimeBar {}
