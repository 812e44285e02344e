import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// Pale ovals along the top of the screen, behind every page.
SceneObject {
    Layout {}

    SceneObject {
        anchorMin: "0,0.96"

        BackgroundOvalsController {
            ovalSprites: ["pictures/oval-round.svg", "pictures/oval-long.svg", "pictures/oval-round.svg"]
            baseColor: Theme.faint
            ovalImagePrefab: SceneObject {
                SveldImage { materialType: "Hue Saturation Brightness"; raycastTarget: false }
            }
        }
    }
}
