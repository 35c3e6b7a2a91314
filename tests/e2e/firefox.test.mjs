// The smoke tests in Debian's Firefox ESR, over WebDriver BiDi.
import { launchFirefox } from './engines.mjs';
import { smokeSuite } from './smoke.mjs';

smokeSuite(launchFirefox, 'Firefox ESR');
