// Sand underneath; the alpha map's r, g and b lay sand waves, bare ground and grass over it.
precision mediump float;

varying vec2 v_weightCoord;
varying vec2 v_groundCoord;

uniform sampler2D layer1Texture;
uniform sampler2D layer2Texture;
uniform sampler2D layer3Texture;

void main()
{
    vec3 weight = texture2D(CC_Texture0, v_weightCoord).rgb;
    vec3 ground = texture2D(CC_Texture1, v_groundCoord).rgb;
    ground = mix(ground, texture2D(layer1Texture, v_groundCoord).rgb, weight.r);
    ground = mix(ground, texture2D(layer2Texture, v_groundCoord).rgb, weight.g);
    ground = mix(ground, texture2D(layer3Texture, v_groundCoord).rgb, weight.b);
    gl_FragColor = vec4(ground, 1.0);
}
