// The smoke tests in WebKitGTK's MiniBrowser, through WebKitWebDriver.
import { launchWebKit } from './engines.mjs';
import { smokeSuite } from './smoke.mjs';

smokeSuite(launchWebKit, 'WebKitGTK');
