-- The open amount of a general-ledger item, defined once for every report that shows it.

\i knjizenje/financijskozatvoreniiznosi.sql

\i knjizenje/financijskootvoreniiznosi.sql

\i knjizenje/financijskootvorenost.sql
