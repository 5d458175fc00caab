!COMMENT!
Keys inside lines: NumberOfRules=1, UseFuzzyFilter=true, RULES, END_RULES
NumberOfRules=1
TypeOfDescription=singleton
InfMethod=Fuzzy_Approximation
DefuzzMethod=MOM
NumberOfAntecedentVariables=1
NumberOfSuccedentVariables=2
UseFuzzyFilter=true
AntVariable1
 name=z
 settings=triang
 context=<0,1000>
 discretization=3
 lingparams=0.1 0.2 0.3 0.4
 UserTerm
  name=q
  type=gaussian
  parameters= 1 2 3 4
 End_UserTerm
End_AntVariable1
SucVariable1
 settings=alias(z)
End_SucVariable1
!COMMENT!
RULES
 "bi" | "sm"
END_RULES
!END_COMMENT!

TypeOfDescription=linguistic
InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
UseFuzzyFilter=false

NumberOfAntecedentVariables=2
NumberOfSuccedentVariables=1
NumberOfRules=3

AntVariable1
 name=x
 settings=linguistic
 context=<0,10>
 discretization=51
 lingparams=0.05 0.304 0.4 0.94
 UserTerm
  name=low
  type=triang
  parameters= 0 2 4
 End_UserTerm
End_AntVariable1

AntVariable2
 name=t
 settings=triang
 context=<0,10>
End_AntVariable2

SucVariable1
 name=y
 settings=linguistic
 context=<0,1>
 discretization=51
 lingparams=0.05 0.304 0.4 0.94
End_SucVariable1

RULES
 "low" "sm" | "sm"
 "me" "me" | "ml me"
 "ve bi" "bi" | "bi"
END_RULES
