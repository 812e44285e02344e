import Veltaro.Look

// The room that home's page leaves at its foot for the head of the study's panel, together with the padding of the
// page's bottom container. So the page's text ends above the panel also in landscape.
Gap { size: 160; landscapeMost: 160 }
