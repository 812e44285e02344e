import Veltaro.Look

// The room that home's page leaves at its foot for the head of the study's panel, as tall as the head itself, so
// that the page's text ends above the panel also in landscape, whatever the padding of its bottom container.
Gap { size: 250; landscapeMost: 250 }
