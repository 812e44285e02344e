import Veltaro.Sveld

// A white stack that floats above the page.
VStack {
    SveldImage { color: Theme.shadow; radius: Theme.largeRadius; softness: 48; raycastTarget: false }
    SveldImage { color: Theme.page; radius: Theme.largeRadius }
}
